#pragma once

#include <sys/types.h>

// Opens the folder `name` of `parentFd` (AT_FDCWD: a path) as an O_PATH
// descriptor when it is a real folder, never a link, owned by `uid`; -1
// otherwise. A trash folder another user made, or a link put in its place,
// must neither take this user's files nor hand files back as theirs.
int OpenOwnFolder(int parentFd, const char* name, uid_t uid);
