# Fails when one of the given object files has an initialiser: the object
# tables are constant data, laid out by the compiler, and the code below them
# keeps no namespace-scope object that needs code to make it, so that nothing
# runs at start-up. Run by the build: cmake -DOBJDUMP=... -DOBJECTS=a.o;b.o -P this file.
set(found)
foreach(object IN LISTS OBJECTS)
  execute_process(COMMAND ${OBJDUMP} -h ${object} OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${object}")
  endif()
  if(sections MATCHES "[.](init_array|ctors)")
    list(APPEND found ${object})
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " names)
  message(FATAL_ERROR "These object files run code at start-up; make their tables constant "
                      "(constexpr, string_view, arrays, function pointers) and any other "
                      "object a function-local static:\n  ${names}")
endif()
