# The test build runs every program under AddressSanitizer and UndefinedBehaviorSanitizer, with
# the check of floating-point values cast out of their integer's range, which `undefined` leaves out.
if(ICETREATS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
