// Placeholder translation unit so the fixture library always has a source.
namespace TestSupport {
int anchor = 0;
}
