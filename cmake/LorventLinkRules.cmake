# What the libraries may link, checked when the configure ends:
# - lorvent_require_no_qt(): the core libraries (HTTP, files, the two services' clients) are
#   plain C++, so that they can be tested, fuzzed and reused without a GUI toolkit; no Qt
#   module at all.
# - lorvent_require_no_qt_gui(): the engine (sources, the run, settings) serves the window
#   and the command line alike; Qt Core and the modules without a display (D-Bus for the
#   keyring, for one) but no Qt module that draws, so that the command line starts where no
#   display or GUI library is.
# Each stops the configure when one of the given targets links such a module, directly or
# through any target it links, privately or publicly.

# The Qt modules that draw or bring a display's libraries. Other modules built on them are
# found through their own links, which the check follows.
set(LORVENT_QT_GUI_MODULES
  "(Gui|Widgets|OpenGL|OpenGLWidgets|PrintSupport|Svg|SvgWidgets|Quick|QuickWidgets)(Private)?")

# Whether a link item names a Qt module whose name matches the regular expression `modules`:
# a Qt target (Qt6::Core) or a Qt library given by name or path (Qt6Core,
# /usr/lib/libQt6Core.so.6).
function(_lorvent_qt_module item modules out)
  if(item MATCHES "^Qt[0-9]*::(${modules})$"
     OR item MATCHES "(^|/)(lib)?Qt[0-9]+(${modules})(\\.|$)")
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

# Stops the configure when one of the targets after the first three arguments links a Qt
# module matching `modules`. `kind` names such targets in the message ("core"), `module`
# such modules ("Qt module"), and `rule` says why they may not.
function(_lorvent_refuse_qt_modules modules kind module rule)
  foreach(refusing IN LISTS ARGN)
    if(NOT TARGET ${refusing})
      message(FATAL_ERROR "${refusing}, given as a ${kind} target, is not a target")
    endif()
    # Breadth first over everything `refusing` links; a variable via_<name>
    # keeps the chain that led to each name, for the message.
    set(pending ${refusing})
    set(seen ${refusing})
    string(MAKE_C_IDENTIFIER "via_${refusing}" refusing_via)
    set(${refusing_via} ${refusing})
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
        _lorvent_qt_module(${name} "${modules}" refused)
        if(refused)
          list(JOIN ${name_via} " -> " chain)
          # Indented lines are printed as they are, so the chain stays on one line.
          message(FATAL_ERROR
            " The ${kind} target ${refusing} links the ${module} ${name}: ${chain}\n"
            " ${rule}")
        endif()
        if(TARGET ${name})
          list(APPEND pending ${name})
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()

function(lorvent_require_no_qt)
  _lorvent_refuse_qt_modules("[A-Z][A-Za-z0-9]*" core "Qt module"
    "The core libraries stay free of Qt; Qt code belongs in a UI library." ${ARGN})
endfunction()

function(lorvent_require_no_qt_gui)
  _lorvent_refuse_qt_modules("${LORVENT_QT_GUI_MODULES}" engine "Qt GUI module"
    "The engine libraries link no Qt GUI module; window code belongs in a window library." ${ARGN})
endfunction()
