# Platform tests, dates and lists.
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ArrayUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArrayUtil.h
  ${CMAKE_CURRENT_LIST_DIR}/DateUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateUtils.h
  ${CMAKE_CURRENT_LIST_DIR}/MobileUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileUtil.h
)
