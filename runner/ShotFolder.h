#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TemporaryFolder.h"

// Where a road's screenshots, and the other files it leaves (the pictures the game saved, the
// Java side's call record), wait until the road has played to its end. They are written into a
// hidden folder beside the out folder and moved into it all together by commit(); a road that
// fails leaves nothing behind, neither a partial file nor some shots of a road that stopped.
class ShotFolder {
public:
    explicit ShotFolder(std::string outFolder);
    ~ShotFolder();
    ShotFolder(const ShotFolder&) = delete;
    ShotFolder& operator=(const ShotFolder&) = delete;

    // Makes the hidden staging folder; false with the reason when that cannot be done.
    bool open(std::string& error);
    // Where the shot NAME is written until commit.
    std::string stagingPathFor(const std::string& name) const;
    // Records that NAME.png was written to its staging path.
    void add(const std::string& name) { _files.push_back(name + ".png"); }
    // Where the file at `relativePath` in the out folder ("Chilly/1.jpg") is written until commit;
    // its folders there are made.
    std::string stagingPathForFile(const std::string& relativePath) const;
    // Records that the file was written to its staging path.
    void addFile(const std::string& relativePath) { _files.push_back(relativePath); }

    // Makes the out folder when missing and moves every file into it, replacing older files of the
    // same names; returns the final paths in the order the files were added. Every target is
    // checked first: when one cannot take its file, nothing is moved and `error` says why. Should a
    // move still fail, `error` names the files not written and the paths returned are those written.
    std::vector<std::string> commit(std::string& error);

private:
    std::string targetFor(const std::string& relativePath) const;
    // Why the file cannot go into the out folder, or "" when it can.
    std::string checkTarget(const std::string& relativePath) const;

    std::string _outFolder;
    std::unique_ptr<TemporaryFolder> _staging;
    // Paths relative to the out folder: "NAME.png" for a shot.
    std::vector<std::string> _files;
};
