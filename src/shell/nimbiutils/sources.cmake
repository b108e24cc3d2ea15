# Platform tests, dates and lists.
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ArrayUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArrayUtil.h
  ${CMAKE_CURRENT_LIST_DIR}/DateUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateUtils.h
  ${CMAKE_CURRENT_LIST_DIR}/MobileUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileUtil.h
)

# The session holder, the store name and the wording of faults.
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ConstantUtils.h
  ${CMAKE_CURRENT_LIST_DIR}/UserInfos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserInfos.h
)
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ErrorManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorManager.h
)
list(APPEND NIMBI_SHELL_LIBS nimbi_i18n nimbi_remoting nimbi_amf)
