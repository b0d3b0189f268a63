#pragma once
// For its own life, whatever this process and the programs it starts
// write to the terminal (file descriptors 1 and 2) goes to a file, so a
// test can read what the player would have seen there. Linux only.
#include <unistd.h>
#include <QFile>
#include <QString>
#include <cstdio>

class RedirectedTerminal {
public:
    explicit RedirectedTerminal(const QString& file) {
        file_ = std::fopen(QFile::encodeName(file).constData(), "w");
        if (file_ == nullptr) return;
        std::fflush(stdout);
        std::fflush(stderr);
        for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            saved_[stream] = dup(stream);
            if (saved_[stream] >= 0) dup2(fileno(file_), stream);
        }
    }
    ~RedirectedTerminal() {
        std::fflush(stdout);
        std::fflush(stderr);
        for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            if (saved_[stream] < 0) continue;
            dup2(saved_[stream], stream);
            close(saved_[stream]);
        }
        if (file_ != nullptr) std::fclose(file_);
    }
    RedirectedTerminal(const RedirectedTerminal&) = delete;
    RedirectedTerminal& operator=(const RedirectedTerminal&) = delete;

    bool active() const { return saved_[STDOUT_FILENO] >= 0 && saved_[STDERR_FILENO] >= 0; }

private:
    std::FILE* file_ = nullptr;
    int saved_[3] = {-1, -1, -1};
};
