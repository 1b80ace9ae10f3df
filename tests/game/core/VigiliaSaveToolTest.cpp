// The vigilia-save tool, run as a user runs it: dumps in the fixtures' text form, writes what
// the formatter writes, and leaves a file untouched whenever it refuses a change.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "SaveFilesSupport.h"

using save_test::Fixture;

namespace {

// A status of -1 means that the tool did not start or did not exit normally. It cannot be confused
// with an exit code, which is 0 or more.
struct ToolRun {
  int status = -1;
  std::string output;  // standard output and error together
};

class VigiliaSaveTool : public save_test::DataDirTest {
 protected:
  void SetUp() override {
#ifndef VIGILIA_SAVE_TOOL
    // Skipping returns from SetUp at once, and the test body is not run.
    GTEST_SKIP() << "the build gives no path to vigilia-save";
#endif
    DataDirTest::SetUp();
  }

  // Runs the tool through the shell and waits for it to end. The arguments are pasted in as they
  // are, so callers quote whatever the shell would otherwise interpret.
  ToolRun Tool(const std::string& args) {
    ToolRun run;
#ifdef VIGILIA_SAVE_TOOL
    std::string command = std::string("'") + VIGILIA_SAVE_TOOL + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads until the tool closes its output, before pclose is called. Appending by count keeps
    // any zero bytes.
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // pclose gives a wait status, not the exit code, so it has to be unpacked. A tool ended by a
    // signal has no exit code and gives -1.
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return run;
  }

  // Quoted for the shell. File gives the same path without quotes, for use inside the test.
  std::string Path(const std::string& name) { return "'" + File(name).string() + "'"; }
  // Places a copy in the test's directory for the tool to change, leaving the fixture itself as it
  // was, and returns the quoted path.
  std::string Copy(const std::string& fixture) {
    save_test::WriteBytes(File(fixture), Fixture(fixture));
    return Path(fixture);
  }
};

}  // namespace

TEST_F(VigiliaSaveTool, DumpPrintsTheExpectedText) {
  for (const char* stem : {"datos_fresh", "datos_pattern", "datos_reordered", "anuncios_true", "anuncios_false"}) {
    SCOPED_TRACE(stem);
    ToolRun r = Tool("dump " + (save_test::SavesDir() / (std::string(stem) + ".dat")).string());
    EXPECT_EQ(r.status, 0);
    // The output includes standard error, so an extra warning would break the match as well.
    EXPECT_EQ(r.output, Fixture(std::string(stem) + ".expected.txt"));
  }
}

TEST_F(VigiliaSaveTool, NewAndSetWriteTheFormattersBytes) {
  EXPECT_EQ(Tool("new datos " + Path("d.dat")).status, 0);
  EXPECT_EQ(Saved("d.dat"), Fixture("datos_fresh.dat"));
  EXPECT_EQ(Tool("new anuncios " + Path("a.dat")).status, 0);
  EXPECT_EQ(Saved("a.dat"), Fixture("anuncios_true.dat"));

  // One call takes the fresh record to the pattern fixture. Flags are written one character for
  // each element, so cartas needs 15 + 285 = 300. The argument with brackets is quoted because the
  // shell treats them as a wildcard.
  ToolRun set = Tool("set " + Path("d.dat") +
                 " skinsGorro_Desbloqueado=1000010000 skinsArma_Desbloqueado=1100001000"
                 " skinsPuerta_Desbloqueado=1010000100 'skinsMuñeco_Desbloqueado=1001000010'"
                 " 'skinsPantallaCine_Desbloqueado[10]=1000100001' skinsDron_Desbloqueado=1000010000"
                 " skinsGorro_Seleccionado=1 skinsArma_Seleccionado=4 skinsPuerta_Seleccionado=7"
                 " skinsPantallaCine_Seleccionado=3 skinsDron_Seleccionado=6"
                 " cartas_Desbloqueado=010010010010010" +
                 std::string(285, '0'));
  EXPECT_EQ(set.status, 0) << set.output;
  EXPECT_EQ(Saved("d.dat"), Fixture("datos_pattern.dat"));
  EXPECT_EQ(Tool("set " + Path("a.dat") + " activado=false").status, 0);
  EXPECT_EQ(Saved("a.dat"), Fixture("anuncios_false.dat"));
  // No temporary file may remain beside the saved one.
  EXPECT_FALSE(Has("d.dat.tmp"));
}

TEST_F(VigiliaSaveTool, RefusedChangesNameTheFileAndLeaveItUntouched) {
  std::string datos = Copy("datos_pattern.dat");
  std::string anuncios = Copy("anuncios_true.dat");
  // The first 300 bytes of a valid file, so it starts correctly and then ends too early.
  save_test::WriteBytes(File("roto.dat"), Fixture("datos_fresh.dat").substr(0, 300));
  struct Case {
    std::string args;
    const char* mentions;
  };
  // 99999999999 is past the 32-bit maximum of 2147483647. In the case that ends in a bare
  // activado, the pair before it is valid, yet it must not be written either: the call is refused
  // as a whole.
  const Case cases[] = {
      {"set " + datos + " vidas=3", "no member 'vidas'"},
      {"set " + datos + " skinsPorObjeto=diez", "32-bit integer"},
      {"set " + datos + " skinsPorObjeto=99999999999", "32-bit integer"},
      {"set " + datos + " skinsGorro_Desbloqueado=101", "10 characters"},
      {"set " + datos + " 'skinsGorro_Desbloqueado[12]=1000000000'", "not an array of 12"},
      {"set " + datos + " cartas_Desbloqueado=" + std::string(300, '2'), "300 characters"},
      {"set " + datos + " skinsArma_Seleccionado=2 activado", "member=value"},
      {"set " + anuncios + " activado=si", "true or false"},
      {"set " + Path("roto.dat") + " skinsPorObjeto=1", "cut short"},
      {"dump " + Path("roto.dat"), "cut short"},
      {"dump " + Path("nada.dat"), "cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ToolRun r = Tool(c.args);
    EXPECT_NE(r.status, 0);
    // The message has to give the file with its directory, not just its name.
    EXPECT_NE(r.output.find(dir_.string()), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
  }
  // Compared once after all the cases, so a write by any one of them would still be found.
  EXPECT_EQ(Saved("datos_pattern.dat"), Fixture("datos_pattern.dat"));
  EXPECT_EQ(Saved("anuncios_true.dat"), Fixture("anuncios_true.dat"));
  EXPECT_EQ(Saved("roto.dat"), Fixture("datos_fresh.dat").substr(0, 300));
}

TEST_F(VigiliaSaveTool, HelpAndUsage) {
  ToolRun help = Tool("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("vigilia-save dump FILE"), std::string::npos);
  // Status 2 marks a wrong call: no command, an unknown command or an unknown kind of record.
  EXPECT_EQ(Tool("").status, 2);
  EXPECT_EQ(Tool("borrar x").status, 2);
  EXPECT_EQ(Tool("new partida " + Path("x.dat")).status, 2);
  // The kind is refused before the file is created.
  EXPECT_FALSE(Has("x.dat"));
}
