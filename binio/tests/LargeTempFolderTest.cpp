// The folder of large temporaries: $TMPDIR as given, else /var/tmp, else /tmp.
#include "binio/LargeTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* tmpdir;
    bool varTmpWritable;
    const char* chosen;
};

TEST(LargeTempFolder, TmpdirWhenSetElseVarTmpElseTmp)
{
    const Case cases[] = {
        {"/scratch/big", true, "/scratch/big"},
        {"/scratch/big/", false, "/scratch/big"},     // set: taken even where /var/tmp would do
        {"/missing/folder", true, "/missing/folder"}, // taken as it is: its failure is named later
        {"/", true, "/"},
        {"", true, "/var/tmp"}, // empty counts as unset
        {nullptr, true, "/var/tmp"},
        {nullptr, false, "/tmp"},
        {"", false, "/tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmpdir ? c.tmpdir : "(unset)");
        std::vector<std::string> asked;
        const std::string chosen = binio::chooseLargeTempFolder(c.tmpdir, [&](const char* folder) {
            asked.push_back(folder);
            return c.varTmpWritable;
        });
        EXPECT_EQ(chosen, c.chosen);
        if (c.tmpdir && *c.tmpdir)
            EXPECT_TRUE(asked.empty()) << "a chosen $TMPDIR needs no probe";
        else
            EXPECT_EQ(asked, std::vector<std::string>{"/var/tmp"});
    }
}

// The probe of the real folders: a file or a missing path is no folder to write in.
TEST(LargeTempFolder, TheProbeTakesOnlyAWritableFolder)
{
    EXPECT_FALSE(binio::largetemp_detail::writableFolder("/nonexistent-folder-of-no-one"));
    EXPECT_FALSE(binio::largetemp_detail::writableFolder("/dev/null"));
    const char* here = std::getenv("TMPDIR");
    const std::string folder = here && *here ? here : "/tmp";
    EXPECT_TRUE(binio::largetemp_detail::writableFolder(folder.c_str())) << folder;
}

} // namespace
