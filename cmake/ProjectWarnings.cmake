# Our own targets build with warnings on; third-party headers come in as SYSTEM includes.
function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
