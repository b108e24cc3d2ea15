# The library folders in dependency order (lowest first). A folder takes part
# in the build as soon as it has a CMakeLists.txt.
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
  shell
  components
  skins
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
