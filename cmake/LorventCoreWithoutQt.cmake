# The core libraries (HTTP, files, the two services' clients) are plain C++ so that they can
# be tested, fuzzed and reused without a GUI toolkit. lorvent_require_no_qt() stops the
# configure when one of the given targets links a Qt module, directly or through any target
# it links, privately or publicly.

# A link item names a Qt module when it is a Qt target (Qt6::Core) or a Qt library given by
# name or path (Qt6Core, /usr/lib/libQt6Core.so.6).
function(_lorvent_qt_module item out)
  if(item MATCHES "^Qt[0-9]*::" OR item MATCHES "(^|/)(lib)?Qt[0-9]+[A-Z][A-Za-z]*(\\.|$)")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The names that the link items of `target` mention. A generator expression such as
# $<LINK_ONLY:x> or $<$<CONFIG:Debug>:x> is searched for every name in it, so a link that
# only some configurations make still counts.
function(_lorvent_linked_names target out)
  set(items "")
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND items ${interface})
  endif()
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(private ${target} LINK_LIBRARIES)
    if(private)
      list(APPEND items ${private})
    endif()
  endif()
  set(names "")
  foreach(item IN LISTS items)
    string(REGEX MATCHALL "[A-Za-z_/][A-Za-z0-9_./+-]*(::[A-Za-z0-9_.+-]+)*" found "${item}")
    list(APPEND names ${found})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(lorvent_require_no_qt)
  foreach(core IN LISTS ARGN)
    if(NOT TARGET ${core})
      message(FATAL_ERROR "lorvent_require_no_qt: ${core} is not a target")
    endif()
    # Breadth first over everything `core` links; a variable via_<name>
    # keeps the chain that led to each name, for the message.
    set(pending ${core})
    set(seen ${core})
    string(MAKE_C_IDENTIFIER "via_${core}" core_via)
    set(${core_via} ${core})
    while(pending)
      list(POP_FRONT pending current)
      set(target ${current})
      get_target_property(aliased ${current} ALIASED_TARGET)
      if(aliased)
        set(target ${aliased})
      endif()
      string(MAKE_C_IDENTIFIER "via_${current}" current_via)
      _lorvent_linked_names(${target} names)
      foreach(name IN LISTS names)
        if(name IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${name})
        string(MAKE_C_IDENTIFIER "via_${name}" name_via)
        set(${name_via} ${${current_via}} ${name})
        _lorvent_qt_module(${name} is_qt)
        if(is_qt)
          list(JOIN ${name_via} " -> " chain)
          # Indented lines are printed as they are, so the chain stays on one line.
          message(FATAL_ERROR
            " The core target ${core} links the Qt module ${name}: ${chain}\n"
            " The core libraries stay free of Qt; Qt code belongs in a UI library.")
        endif()
        if(TARGET ${name})
          list(APPEND pending ${name})
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()
