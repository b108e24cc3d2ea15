# The records, filters and user session exchanged with the portal.
list(APPEND NIMBI_DOMAIN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AbstractCodeEtLibelleBO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AbstractCodeEtLibelleBO.h
  ${CMAKE_CURRENT_LIST_DIR}/AbstractCodeEtNomBO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AbstractCodeEtNomBO.h
  ${CMAKE_CURRENT_LIST_DIR}/AbstractEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AbstractEntity.h
  ${CMAKE_CURRENT_LIST_DIR}/AbstractPagedResultDTO.h
  ${CMAKE_CURRENT_LIST_DIR}/AbstractPagedResultDTOBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AbstractPagedResultDTOBase.h
  ${CMAKE_CURRENT_LIST_DIR}/Email.h
  ${CMAKE_CURRENT_LIST_DIR}/Expedition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Expedition.h
  ${CMAKE_CURRENT_LIST_DIR}/IId.h
  ${CMAKE_CURRENT_LIST_DIR}/IdentityField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IdentityField.h
  ${CMAKE_CURRENT_LIST_DIR}/InformationDestinataire.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InformationDestinataire.h
  ${CMAKE_CURRENT_LIST_DIR}/InformationPro.h
  ${CMAKE_CURRENT_LIST_DIR}/InformationReseau.h
  ${CMAKE_CURRENT_LIST_DIR}/PagedResultDTO.h
  ${CMAKE_CURRENT_LIST_DIR}/PagedResultDTOBase.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordField.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordText.h
  ${CMAKE_CURRENT_LIST_DIR}/SMS.h
  ${CMAKE_CURRENT_LIST_DIR}/WebImageDTO.h
  ${CMAKE_CURRENT_LIST_DIR}/filters/AbstractFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filters/AbstractFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/filters/AllComptes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filters/AllComptes.h
  ${CMAKE_CURRENT_LIST_DIR}/filters/AllTypePrestationCommerciale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filters/AllTypePrestationCommerciale.h
  ${CMAKE_CURRENT_LIST_DIR}/filters/ExpeditionFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filters/ExpeditionFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/filters/InformationFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/filters/SuiviExpeditionFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filters/SuiviExpeditionFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/user/ChampAutoriseDTO.h
  ${CMAKE_CURRENT_LIST_DIR}/user/Compte.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user/Compte.h
  ${CMAKE_CURRENT_LIST_DIR}/user/ComptePK.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user/ComptePK.h
  ${CMAKE_CURRENT_LIST_DIR}/user/Credentials.h
  ${CMAKE_CURRENT_LIST_DIR}/user/ParametrageEtiquetteFo.h
  ${CMAKE_CURRENT_LIST_DIR}/user/ServiceAutorise.h
  ${CMAKE_CURRENT_LIST_DIR}/user/TbWebLibelleEtatDTO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user/TbWebLibelleEtatDTO.h
  ${CMAKE_CURRENT_LIST_DIR}/user/TbWebLibelleEtatId.h
  ${CMAKE_CURRENT_LIST_DIR}/user/TbWebParameterDTO.h
  ${CMAKE_CURRENT_LIST_DIR}/user/TbWebParameterId.h
  ${CMAKE_CURRENT_LIST_DIR}/user/TypeConsultation.h
  ${CMAKE_CURRENT_LIST_DIR}/user/TypeEmballage.h
  ${CMAKE_CURRENT_LIST_DIR}/user/TypePrestationCommerciale.h
  ${CMAKE_CURRENT_LIST_DIR}/user/UserSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user/UserSession.h
  ${CMAKE_CURRENT_LIST_DIR}/velmar/ParametrageIntegration.h
)

# The records' class aliases in the AMF registry.
if(TARGET nimbi_amf)
  list(APPEND NIMBI_DOMAIN_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RecordClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordClasses.h
  )
  list(APPEND NIMBI_DOMAIN_LIBS nimbi_amf nimbi_runtime)
endif()
