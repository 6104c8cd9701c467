# cmake -DCHECK=<check-links.cmake> -DROOT=<broken> -P expect-broken-links.cmake
#
# Runs the link check on the tree at ROOT, whose broken links are exactly those listed below,
# and fails unless the check fails and names those links and no others.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${CHECK}
  RESULT_VARIABLE status ERROR_VARIABLE output OUTPUT_VARIABLE stdout)
string(REGEX MATCHALL "[^\n]*\\.md:[0-9]+: [^\n]*" reported "${output}")
set(expected
  "README.md:5: docs/missing.png: no such file"
  "README.md:6: docs/gone.md: no such file"
  "README.md:6: docs/guide.md#nowhere: no heading makes the anchor #nowhere"
  "README.md:14: docs/absent.md: no such file"
  "docs/guide.md:15: #not-a-heading: no heading makes the anchor #not-a-heading")
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree of broken links:\n${stdout}${output}")
endif()
if(NOT reported STREQUAL expected)
  string(REPLACE ";" "\n" reported "${reported}")
  string(REPLACE ";" "\n" expected "${expected}")
  message(FATAL_ERROR "the check reported\n${reported}\nin place of\n${expected}")
endif()
