/*
 * Writes the log lines for the header's null-test templates, which reach the log through these
 * functions.
 */
#include "core/extensions/ObjectExtension.h"

#include "platform/system/Log.h"

namespace General::Extensions {

void ObjectExtension::WriteInfo(std::string_view message) { Veltra::Log::Info(message); }

void ObjectExtension::WriteNullWarning() { Veltra::Log::Warning("Object is null."); }

}  // namespace General::Extensions
