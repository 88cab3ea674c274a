#pragma once
// The exit codes of the ferrox command. Every command returns one of these, never a bare
// number, so that a script can tell input it should fix from a command line it should fix,
// and so that the commands, compiled together in one unity batch, share one set of names.

namespace Ferrox::ExitCode {

inline constexpr int Done = 0;
// Input that cannot be used (a damaged file, a picture that is no PNG): one message, nothing lost.
inline constexpr int Unusable = 1;
inline constexpr int WrongArguments = 2;
// No window could be opened (no display, or the display refused it).
inline constexpr int NoDisplay = 3;

}  // namespace Ferrox::ExitCode
