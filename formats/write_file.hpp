// The one way pilnet writes a file: whole or not at all. The bytes go to a new
// file beside the target, under a name no one can foresee, are flushed to the
// disk, and that file is then renamed over the target, which the rename
// replaces in one step. A failure at any point (a full disk, no permission, a
// folder that does not exist, a folder by the target's name) leaves the target
// exactly as it was and no new file behind.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace pilnet::formats {

// Writes bytes as the whole of the file at path; no error when that is done,
// else why not.
// - A new file gets the permissions a plain create would give it (0666 less
//   the umask, or the folder's default ACL). A file that is replaced keeps its
//   permission bits, and its owner and group where we may set them.
// - A file we may not write is refused (permission denied), as opening it
//   would be, even where its folder would let us replace it.
// - A symbolic link is followed, as opening it would be: the file it names is
//   replaced (or made, where it does not exist yet), and the link stays.
// - A target that is neither a regular file nor a folder (a device such as
//   /dev/null, a pipe) is written in place: there is no old file to keep.
std::error_code write_file(const std::string& path, std::string_view bytes);

}  // namespace pilnet::formats
