# Our own targets build with warnings on; third-party headers come in as SYSTEM includes. The test
# command turns every warning into an error, so that none creeps in.
option(ICETREATS_WARNINGS_AS_ERRORS "Fail the build of our own targets on any compiler warning" OFF)

function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ICETREATS_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
