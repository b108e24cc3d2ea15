# The messages: the service requests with their factories, their selectors, and the
# application's own messages.
list(APPEND NIMBI_DOMAIN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationMessage.h
  ${CMAKE_CURRENT_LIST_DIR}/EmailServiceMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmailServiceMessage.h
  ${CMAKE_CURRENT_LIST_DIR}/ExpeditionServiceMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExpeditionServiceMessage.h
  ${CMAKE_CURRENT_LIST_DIR}/InformationServiceMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InformationServiceMessage.h
  ${CMAKE_CURRENT_LIST_DIR}/ModelMessageConstants.h
  ${CMAKE_CURRENT_LIST_DIR}/NotificationMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationMessage.h
  ${CMAKE_CURRENT_LIST_DIR}/SuiviExpeditionServiceMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SuiviExpeditionServiceMessage.h
  ${CMAKE_CURRENT_LIST_DIR}/UserServiceMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserServiceMessage.h
)
list(APPEND NIMBI_DOMAIN_LIBS nimbi_framework)
