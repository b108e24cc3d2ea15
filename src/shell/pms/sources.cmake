# What the list presentation models share, and their declaration in AppConfig.
list(APPEND NIMBI_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LatestRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LatestRequest.h
  ${CMAKE_CURRENT_LIST_DIR}/ModelSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/ShipmentMerge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShipmentMerge.h
  ${CMAKE_CURRENT_LIST_DIR}/AppConfigModels.cpp
)
