# What both programs print for --version: the version of project() and the
# copyright line of LICENSE, so that neither is written down twice. Linking
# orbelle_version gives a program the generated header OrbelleVersion.h.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright \\([cC]\\) " LIMIT_COUNT 1)
if(NOT copyright MATCHES "^Copyright \\([cC]\\) (.+)$")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDERS\"")
endif()
set(ORBELLE_COPYRIGHT ${CMAKE_MATCH_1})

# Windows' version resources want four numbers: major, minor, patch, 0.
set(patch 0)
if(PROJECT_VERSION_PATCH)
  set(patch ${PROJECT_VERSION_PATCH})
endif()
set(ORBELLE_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${patch}.0)
string(REPLACE "." "," ORBELLE_FILE_VERSION_COMMAS ${ORBELLE_FILE_VERSION})

configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in
               ${CMAKE_BINARY_DIR}/generated/version/OrbelleVersion.h @ONLY)
add_library(orbelle_version INTERFACE)
target_include_directories(orbelle_version INTERFACE ${CMAKE_BINARY_DIR}/generated/version)
