# Composes every clip into OUT and fails unless each equals the shipped one
# byte for byte, and no shipped clip is left over: a generator edited without
# regenerating the clips shows here.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE composed)
if(NOT composed EQUAL 0)
  message(FATAL_ERROR "the sound generator failed")
endif()
set(fix "run build/dev/tools/sounds/tirvanel-sounds assets/sounds and commit the result")
file(GLOB fresh RELATIVE "${OUT}" "${OUT}/*.wav")
file(GLOB shipped RELATIVE "${SOURCE}/assets/sounds" "${SOURCE}/assets/sounds/*.wav")
list(SORT fresh)
list(SORT shipped)
if(NOT fresh STREQUAL shipped)
  message(FATAL_ERROR "assets/sounds holds ${shipped} but the generator makes ${fresh}: ${fix}")
endif()
foreach(clip IN LISTS fresh)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${clip}" "${SOURCE}/assets/sounds/${clip}"
    RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "assets/sounds/${clip} is not what the generator makes: ${fix}")
  endif()
endforeach()
