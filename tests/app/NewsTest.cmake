# The release notes read for the package's papers (packaging/News.cmake), on NEWS files written
# here: what a good one gives, and a table of those refused with the reason.
#   cmake -DNEWS_MODULE=.../packaging/News.cmake -DWORK_DIR=DIR -P NewsTest.cmake
include(${NEWS_MODULE})
file(MAKE_DIRECTORY ${WORK_DIR})
function(expect_equal Name Actual Expected)
  if(NOT Actual STREQUAL Expected)
    message(SEND_ERROR "${Name}:\n--- got\n${Actual}\n--- expected\n${Expected}")
  endif()
endfunction()

# Two releases, newest first; a leap day, an item going on over two lines, text that XML and
# CMake lists must keep as it is.
file(WRITE ${WORK_DIR}/NEWS [=[
Notes, newest first. GridLark 1.0 is not a heading here:
only a line that starts one is.

GridLark 0.3.0 (2028-02-29)
* Undo & redo; pencil marks <kept>
  through a pause.
* A [bracket] and $dollar

GridLark 0.2.10 (2027-08-09)
* First.
]=])
gridlark_read_news(${WORK_DIR}/NEWS 0.3.0 "Ann <ann@example.org>" Good)
expect_equal("error" "${Good_ERROR}" "")
expect_equal("date" "${Good_DATE}" "2028-02-29")
expect_equal("changelog" "${Good_CHANGELOG}" [=[gridlark (0.3.0) unstable; urgency=medium

  * Undo & redo; pencil marks <kept>
    through a pause.
  * A [bracket] and $dollar

 -- Ann <ann@example.org>  Tue, 29 Feb 2028 00:00:00 +0000

gridlark (0.2.10) unstable; urgency=medium

  * First.

 -- Ann <ann@example.org>  Mon, 09 Aug 2027 00:00:00 +0000
]=])
expect_equal("releases" "${Good_RELEASES}" [=[    <release version="0.3.0" date="2028-02-29">
      <description>
        <ul>
          <li>Undo &amp; redo; pencil marks &lt;kept&gt; through a pause.</li>
          <li>A [bracket] and $dollar</li>
        </ul>
      </description>
    </release>
    <release version="0.2.10" date="2027-08-09">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>
]=])

# Refused: the case, its NEWS text (lines joined by "|"), and what the reason must say.
set(Cases
  "another version=>GridLark 0.2.0 (2027-01-01)|* x=>newest release is 0.2.0, the project's version 0.3.0"
  "not a leap year=>GridLark 0.3.0 (2027-02-29)|* x=>2027-02-29 of the release 0.3.0 is not a date"
  "month 13=>GridLark 0.3.0 (2027-13-01)|* x=>2027-13-01 of the release 0.3.0 is not a date"
  "no date=>GridLark 0.3.0|* x=>\"GridLark 0.3.0\" is not a heading"
  "no items=>GridLark 0.3.0 (2027-01-01)||GridLark 0.2.0 (2026-01-01)|* x=>release 0.3.0 has no items"
  "stray text=>GridLark 0.3.0 (2027-01-01)|* x|loose words=>\"loose words\" in the release 0.3.0"
  "no release=>Only words.=>no release"
)
foreach(Case IN LISTS Cases)
  string(REPLACE "=>" ";" Parts "${Case}")
  list(GET Parts 0 Name)
  list(GET Parts 1 Text)
  list(GET Parts 2 Reason)
  string(REPLACE "|" "\n" Text "${Text}")
  file(WRITE ${WORK_DIR}/NEWS "${Text}\n")
  gridlark_read_news(${WORK_DIR}/NEWS 0.3.0 "Ann <ann@example.org>" Bad)
  string(FIND "${Bad_ERROR}" "${Reason}" At)
  if(At EQUAL -1)
    message(SEND_ERROR "${Name}: refused with \"${Bad_ERROR}\", not \"${Reason}\"")
  endif()
endforeach()
