# The local store of the device's remembered values and the analytics accounts.
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SharedObjectManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SharedObjectManager.h
  ${CMAKE_CURRENT_LIST_DIR}/TrackerConstants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackerConstants.h
  ${CMAKE_CURRENT_LIST_DIR}/SessionObjects.h
)
list(APPEND NIMBI_SHELL_LIBS nimbi_storage nimbi_amf)
