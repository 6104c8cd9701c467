# Every subtitle source is a library of its own folder that describes it (SourceDescription);
# lorvent_add_source() makes it one of the libraries that the run's list of sources
# (src/run/AllSources.cpp) links, through the interface target lorvent_all_sources.
add_library(lorvent_all_sources INTERFACE)

function(lorvent_add_source target)
  target_link_libraries(lorvent_all_sources INTERFACE ${target})
endfunction()
