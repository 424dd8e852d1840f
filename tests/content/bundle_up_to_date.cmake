# Builds the bundle from content/ into OUT and fails unless it equals the
# shipped one byte for byte: a source edited without rebuilding shows here.
execute_process(
  COMMAND "${PYTHON}" "${SOURCE}/tools/content/build_bundle.py" --out "${OUT}"
  RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the content sources do not build")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${SOURCE}/assets/content/bundle.json"
  RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "assets/content/bundle.json is not what content/ builds: "
                      "run python3 tools/content/build_bundle.py and commit the result")
endif()
