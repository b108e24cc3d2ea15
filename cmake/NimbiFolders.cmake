# The library folders in dependency order (lowest first). A folder takes part
# in the build as soon as it has a CMakeLists.txt. A file may include the
# headers of its own folder and of the folders before it, never of a later one
# (scripts/check-includes); a file belongs to the longest folder of the list
# its path starts with, so shell/views/pms is a folder apart from shell/views.
set(NIMBI_FOLDERS
  platform/runtime
  platform/events
  platform/amf
  platform/remoting
  platform/container
  platform/storage
  platform/i18n
  platform/analytics
  platform/ui
  framework
  domain
  shell/theme
  skins
  shell/util
  shell/nimbiutils
  shell/events
  shell/application
  shell/pms
  shell/views/pms
  shell
  components
  shell/views
  tracking
  information
  app
)

macro(nimbi_add_folders root)
  foreach(folder IN LISTS NIMBI_FOLDERS)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endmacro()
