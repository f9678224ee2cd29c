# Fails when an object file of the object tables has an initialiser: the
# tables are constant data, laid out by the compiler, so that no code runs
# for them at start-up. Run by the build: cmake -DOBJDUMP=... -DOBJECTS=a.o;b.o -P this file.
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
                      "(constexpr, string_view, arrays, function pointers):\n  ${names}")
endif()
