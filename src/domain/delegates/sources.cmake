# The delegates of the five remote services.
list(APPEND NIMBI_DOMAIN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/UserServiceDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserServiceDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/ExpeditionServiceDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExpeditionServiceDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/SuiviExpeditionServiceDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SuiviExpeditionServiceDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/InformationServiceDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InformationServiceDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/EmailServiceDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmailServiceDelegate.h
)
list(APPEND NIMBI_DOMAIN_LIBS nimbi_framework)
