# The newest entry of the changelog names the version, its date and the
# maintainer; the manual pages, the metadata and the package take them from
# there, so that a release is dated in one place.
#   Sets ORBELLE_RELEASE_DATE (YYYY-MM-DD) and ORBELLE_MAINTAINER.

set(ORBELLE_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORBELLE_CHANGELOG})
file(STRINGS ${ORBELLE_CHANGELOG} heading LIMIT_COUNT 1)
file(STRINGS ${ORBELLE_CHANGELOG} trailer REGEX "^ -- " LIMIT_COUNT 1)

if(NOT heading MATCHES "^orbelle \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "The newest entry of packaging/changelog is not for version "
                      "${PROJECT_VERSION}: ${heading}")
endif()
if(NOT trailer MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no maintainer and date in \"${trailer}\"")
endif()
set(ORBELLE_MAINTAINER ${CMAKE_MATCH_1})
set(day ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_4})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_3} month)
if(month EQUAL -1)
  message(FATAL_ERROR "packaging/changelog: no month called ${CMAKE_MATCH_3}")
endif()
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH ${month} digits)
if(digits EQUAL 1)
  set(month 0${month})
endif()
set(ORBELLE_RELEASE_DATE ${year}-${month}-${day})
