/*
 * Reads a particle description from an XML property list and works out where its texture lies. The
 * top dictionary becomes a map from key to value element, from which the known keys are read into
 * a fresh configuration; an absent key leaves the default in place. The finished result replaces
 * the object only at the end, so a failed load changes nothing. The map points into the XML
 * document, which must outlive it.
 */
#include "engine/render/ParticleConfig.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

// The dictionary's entries: key text to value element.
std::map<std::string, const tinyxml2::XMLElement*> entriesOf(const tinyxml2::XMLElement* dict) {
    std::map<std::string, const tinyxml2::XMLElement*> entries;
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // Keys and values are siblings in a property list, so a key's value is the element right
        // after it. A last key without a value is skipped, and for a repeated key the later value
        // wins.
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (value && key->GetText()) entries[key->GetText()] = value;
    }
    return entries;
}

class Entries {
public:
    explicit Entries(const tinyxml2::XMLElement* dict) : _entries(entriesOf(dict)) {}

    // An absent key or an element without text leaves the output as it was. Text that does not
    // start with a number reads as 0.
    void read(const char* key, float& out) const {
        const tinyxml2::XMLElement* value = find(key);
        if (!value) return;
        // Property lists write booleans as empty elements, so the answer is in the element's name,
        // not its text.
        if (std::strcmp(value->Name(), "true") == 0)
            out = 1;
        else if (std::strcmp(value->Name(), "false") == 0)
            out = 0;
        else if (value->GetText())
            out = std::strtof(value->GetText(), nullptr);
    }
    // Goes through the float version, which also handles booleans, and drops the fraction: "12.7"
    // gives 12. Starting from the current value keeps the default when the key is absent. Whole
    // numbers are exact up to 16,777,216, the limit of a float.
    void read(const char* key, int& out) const {
        float number = static_cast<float>(out);
        read(key, number);
        out = static_cast<int>(number);
    }
    void read(const char* key, unsigned& out) const {
        float number = static_cast<float>(out);
        read(key, number);
        // Converting a negative float to unsigned is undefined in C++, so -1 becomes 0.
        out = number < 0 ? 0u : static_cast<unsigned>(number);
    }
    void read(const char* key, std::string& out) const {
        const tinyxml2::XMLElement* value = find(key);
        if (value && value->GetText()) out = value->GetText();
    }

private:
    const tinyxml2::XMLElement* find(const char* key) const {
        auto found = _entries.find(key);
        return found == _entries.end() ? nullptr : found->second;
    }
    std::map<std::string, const tinyxml2::XMLElement*> _entries;
};

// Keeps the slash so that a file name can be appended directly: "fx/fire.plist" gives "fx/". A
// path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool ParticleConfig::loadFromFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathFor(plistFile);
    if (path.empty()) {
        log("particle file not found: \"%s\"", plistFile.c_str());
        return false;
    }
    std::vector<unsigned char> bytes = files->getData(path);
    tinyxml2::XMLDocument document;
    if (document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS) {
        log("particle file is not a property list: \"%s\"", path.c_str());
        return false;
    }
    const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
    // A missing plist element and a missing dictionary both end as null and share the message
    // below.
    const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) {
        log("particle file holds no dictionary: \"%s\"", path.c_str());
        return false;
    }

    // Filled apart from the object, so keys absent from this file get defaults rather than values
    // left from an earlier load.
    ParticleConfig c;
    Entries entries(dict);
    entries.read("duration", c.durationSeconds);
    entries.read("maxParticles", c.maxParticles);
    entries.read("particleLifespan", c.lifespanSeconds);
    entries.read("particleLifespanVariance", c.lifespanVarianceSeconds);
    entries.read("angle", c.angleDegrees);
    entries.read("angleVariance", c.angleVarianceDegrees);
    entries.read("speed", c.speed);
    entries.read("speedVariance", c.speedVariance);
    entries.read("gravityx", c.gravity.x);
    entries.read("gravityy", c.gravity.y);
    entries.read("sourcePositionVariancex", c.sourcePositionVariance.x);
    entries.read("sourcePositionVariancey", c.sourcePositionVariance.y);
    entries.read("startParticleSize", c.startSize);
    entries.read("finishParticleSize", c.finishSize);
    entries.read("startColorRed", c.startColor.r);
    entries.read("startColorGreen", c.startColor.g);
    entries.read("startColorBlue", c.startColor.b);
    entries.read("startColorAlpha", c.startColor.a);
    entries.read("finishColorRed", c.finishColor.r);
    entries.read("finishColorGreen", c.finishColor.g);
    entries.read("finishColorBlue", c.finishColor.b);
    entries.read("finishColorAlpha", c.finishColor.a);
    entries.read("blendFuncSource", c.blend.src);
    entries.read("blendFuncDestination", c.blend.dst);
    entries.read("textureFileName", c.textureFileName);

    c.filePath = path;
    // A texture beside the particle file is preferred to one of the same name found by the general
    // file lookup. A texture that is not found does not make the load fail.
    if (!c.textureFileName.empty()) {
        std::string besideFile = folderOf(path) + c.textureFileName;
        c.texturePath = files->fileExists(besideFile) ? besideFile : files->fullPathFor(c.textureFileName);
    }
    *this = std::move(c);
    return true;
}

}  // namespace engine
