# Run with -P by WindowsZip.cmake: stages the programs and their texts in
# STAGE, each text with CR LF line ends as Windows' own editors expect, and
# zips them. The installer is made from the same staged files.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})

function(write_text name text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${STAGE}/${name} "${text}")
endfunction()

file(READ ${README} readme)
string(REPLACE "@ORBELLE_VERSION@" "${VERSION}" readme "${readme}")
write_text(README.txt "${readme}")
file(READ ${LICENSE} license)
write_text(LICENSE.txt "${license}")
# Plain text, without the overstrikes a terminal would show as bold.
execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou ${MANUAL}
                OUTPUT_VARIABLE manual COMMAND_ERROR_IS_FATAL ANY)
write_text(MANUAL.txt "${manual}")
set(names README.txt MANUAL.txt LICENSE.txt)
foreach(program IN LISTS PROGRAMS)
  file(COPY ${program} DESTINATION ${STAGE})
  get_filename_component(name ${program} NAME)
  list(PREPEND names ${name})
endforeach()

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${names}
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
