# Shared build settings and small helpers for the project's targets.

add_library(nimbi_options INTERFACE)
target_compile_options(nimbi_options INTERFACE -Wall -Wextra)
if(NIMBI_WERROR)
  target_compile_options(nimbi_options INTERFACE -Werror)
endif()
target_compile_definitions(nimbi_options INTERFACE
  QT_NO_URL_CAST_FROM_STRING)

if(NIMBI_SANITIZE)
  # Applied everywhere, Qt's generated sources included, so every object file
  # agrees on the instrumented layout.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# nimbi_add_library(<name> SOURCES ... [LIBS ...])
# A static library for one folder of src/, with its folder as public include root.
function(nimbi_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC nimbi_options ${ARG_LIBS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# nimbi_add_test(<name> SOURCES ... LIBS ... LABELS ... [ENVIRONMENT ...])
# A Qt Test executable registered with CTest, headless by default.
function(nimbi_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT;ARGS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE nimbi_options Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
      NIMBI_SOURCE_DIR=${PROJECT_SOURCE_DIR} ${ARG_ENVIRONMENT})
  if("opengl" IN_LIST ARG_LABELS)
    # Shader effects need a real OpenGL context: these run on the X server
    # that scripts/test starts with xvfb-run, with Qt Quick's default renderer
    # (scripts/test asks every other test for the software one).
    set(env NIMBI_SOURCE_DIR=${PROJECT_SOURCE_DIR} QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=
        ${ARG_ENVIRONMENT})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "${env}")
endfunction()

if(NIMBI_BUILD_FUZZ)
  # Coverage feedback for libFuzzer in every library the fuzzers link.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
