# Run with -P by WindowsZip.cmake: stages the program and its texts, each
# text with CR LF line ends as Windows' own editors expect, and zips them.
get_filename_component(stage ${ZIP} DIRECTORY)
set(stage ${stage}/windows-zip)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})

function(write_text name text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${stage}/${name} "${text}")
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
file(COPY ${PROGRAM} DESTINATION ${stage})

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip
                        orbelle-make.exe README.txt MANUAL.txt LICENSE.txt
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
