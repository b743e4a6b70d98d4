/*
 * Opens the folder first and checks the descriptor afterwards, so the folder examined is the very
 * one handed to the caller.
 */
#include "platform/OwnFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenOwnFolder(int parentFd, const char* name, uid_t uid) {
  const int fd = openat(parentFd, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid) {
    close(fd);
    return -1;
  }
  return fd;
}
