// placeholder until the desk lands
namespace velorix { void deskLibraryAnchor() {} }
