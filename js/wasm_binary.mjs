// The modules' WebAssembly lies beside them as .wasm files. A browser fetches
// it by itself: the loader that emscripten writes looks beside its module and
// compiles while the bytes stream in. Node's fetch reads no files, so under
// Node the bytes are read from disk here and handed to the loader. (The web
// page's build puts a version of this file in its place that holds the bytes
// inline.)
// The name of Node's module is not written into the import, so that bundlers
// for browsers leave the import alone instead of failing on it.
const NODE_FILES = 'node:fs/promises';

export async function wasmOptions(file) {
  if (typeof process !== 'object' || typeof process.versions?.node !== 'string') return {};
  const { readFile } = await import(/* webpackIgnore: true */ NODE_FILES);
  return { wasmBinary: await readFile(new URL(file, import.meta.url)) };
}
