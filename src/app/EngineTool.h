// gridlark-engine: the puzzle engine on the command line, for setters who want batches and for
// checking ratings by hand.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gridlark {

/// Runs the tool with Args (without the program name), reading grids from In. Returns the exit
/// status: 0 on success, 1 when a generation failed, 2 on bad arguments.
int RunEngineTool(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out, std::ostream& Err);

}  // namespace gridlark
