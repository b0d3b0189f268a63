# The hardening Debian gives its packages (dpkg-buildflags with
# hardening=+all), for a plain build: each flag where the compiler and the
# linker take it.
#   -fstack-protector-strong     canaries on functions with arrays or addresses of locals
#   -D_FORTIFY_SOURCE=2          checked string and memory functions (needs optimisation)
#   -fstack-clash-protection     no jump over the stack's guard page
#   -fcf-protection              control-flow protection (Intel CET), x86-64 only
#   -Wl,-z,relro -Wl,-z,now      relocations read-only after start, every symbol bound at start
# Position-independent code (PIE) is the Debian compilers' default.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

set(hardening_compile)
set(hardening_link)
foreach(flag -fstack-protector-strong -fstack-clash-protection)
  string(MAKE_C_IDENTIFIER "TRABOLIN_CXX_HAS${flag}" have)
  check_cxx_compiler_flag(${flag} ${have})
  if(${have})
    list(APPEND hardening_compile ${flag})
  endif()
endforeach()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  check_cxx_compiler_flag(-fcf-protection TRABOLIN_CXX_HAS_CF_PROTECTION)
  if(TRABOLIN_CXX_HAS_CF_PROTECTION)
    list(APPEND hardening_compile -fcf-protection)
  endif()
endif()
foreach(flag -Wl,-z,relro -Wl,-z,now)
  string(MAKE_C_IDENTIFIER "TRABOLIN_LD_HAS${flag}" have)
  check_linker_flag(CXX ${flag} ${have})
  if(${have})
    list(APPEND hardening_link ${flag})
  endif()
endforeach()

add_compile_options(${hardening_compile})
# Fortified functions only where the optimiser runs, and only where the
# flags from outside (CXXFLAGS, CPPFLAGS) do not choose a level already.
if(NOT "${CMAKE_CXX_FLAGS} $ENV{CPPFLAGS}" MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(${hardening_link})

list(JOIN hardening_compile " " compile_text)
list(JOIN hardening_link " " link_text)
message(STATUS "Hardening: ${compile_text}, _FORTIFY_SOURCE=2 in optimised builds; linker ${link_text}")
