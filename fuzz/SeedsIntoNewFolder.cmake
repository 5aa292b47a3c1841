# Runs make_fuzz_seeds into a folder that does not exist yet and checks that
# it wrote each corpus's seeds, byte for byte those kept in fuzz/corpus.
#   cmake -DPROGRAM=... -DCORPUS=<fuzz/corpus> -DSCRATCH=... -P SeedsIntoNewFolder.cmake

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${PROGRAM}" "${SCRATCH}/new/corpus" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_fuzz_seeds into a new folder failed: ${result}")
endif()

foreach(seed
    ShrinkSource/corner1.jpg ShrinkSource/side3.jpg ShrinkSource/one-pixel.jpg ShrinkSource/wide.jpg
    ShrinkSource/cut-short.jpg ShrinkSource/not-a-picture.jpg
    KernelsAgree/corner1-41 KernelsAgree/side3-25 KernelsAgree/enlarging
    KernelsAgree/one-wide-window KernelsAgree/odd-windows
    PageText/title.txt PageText/colours.txt PageText/line-ends.txt)
  set(made "${SCRATCH}/new/corpus/${seed}")
  if(NOT EXISTS "${made}")
    message(FATAL_ERROR "${seed} was not written")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${made}" "${CORPUS}/${seed}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${seed} differs from the one in the corpus")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
