#pragma once

#include <string_view>

namespace platform {

// Whether the address may be handed to the browser: an http or https page with a host, written in
// the characters an address may hold unescaped (no blank, control or non-ASCII character, none of
// `"<>\^`{|}`), so no launcher can read it as anything but one web address.
bool IsWebLink(std::string_view address);

} // namespace platform
