# Trains the kana model: samples from the stroke table, then zinnia's trainer, quietly.
#   cmake -DSAMPLER=... -DLEARNER=... -DTABLE=... -DSEED=... -DSAMPLES=... -DMODEL=... -P train.cmake
get_filename_component(folder "${MODEL}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(training "${MODEL}.training")
execute_process(COMMAND "${SAMPLER}" "${TABLE}" "${SEED}" "${SAMPLES}" "${training}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the kana samples could not be written")
endif()
execute_process(COMMAND "${LEARNER}" "${training}" "${MODEL}.new" RESULT_VARIABLE failed OUTPUT_QUIET
  ERROR_VARIABLE errors)
if(failed OR NOT EXISTS "${MODEL}.new")
  message(FATAL_ERROR "zinnia_learn failed: ${errors}")
endif()
file(RENAME "${training}.counts" "${MODEL}.counts")
file(RENAME "${MODEL}.new" "${MODEL}")
file(REMOVE "${MODEL}.new.txt" "${training}")
