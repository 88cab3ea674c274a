#pragma once
// A linked OpenGL shader program, built from one source text per stage written
// in the common ground of GLSL 330 core and GLSL ES 300: the version line (and
// the ES precision line) is put in front at run time, so the same text serves a
// desktop and a phone.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Veltra {

class GlProgram {
public:
    enum class Dialect { Desktop330, Es300 };

    // Null, with the compiler's or linker's log in error, when it does not build.
    static std::unique_ptr<GlProgram> Build(std::string_view name, Dialect dialect, std::string_view defines,
                                            std::string_view vertexSource, std::string_view fragmentSource,
                                            std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // The first lines every stage's source gets.
    static std::string Prelude(Dialect dialect);

    unsigned Id() const { return id_; }
    void Use() const;
    // -1 for a uniform the program does not have (or the compiler dropped).
    int Uniform(const char* name);

private:
    explicit GlProgram(unsigned id) : id_(id) {}

    unsigned id_;
    // Looked up by the caller's text as it is, so a frame's look-ups make no strings.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace Veltra
