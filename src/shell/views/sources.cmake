# The presentation models of the shell's screens.
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/pms/LoginPM.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pms/LoginPM.h
)
list(APPEND NIMBI_SHELL_LIBS nimbi_analytics nimbi_i18n)
