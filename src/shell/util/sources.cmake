# The portal's constants.
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DravonConstants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DravonConstants.h
)

# Build-type test.
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RuntimeCapabilities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RuntimeCapabilities.h
)
