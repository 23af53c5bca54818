// The checks of arguments that the module and its practice share: the
// errors come before the WebAssembly is asked anything.
const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;

export function typeName(value) {
  return value === null ? 'null' : typeof value;
}

export function checkInt32(value, name) {
  if (typeof value !== 'number') throw new TypeError(`${name} must be a number, not ${typeName(value)}`);
  if (!Number.isInteger(value) || value < INT32_MIN || value > INT32_MAX) {
    throw new RangeError(`${name} ${value} is not a signed 32-bit integer (${INT32_MIN}..${INT32_MAX})`);
  }
  return value;
}

export function checkString(value, name) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string, not ${typeName(value)}`);
  return value;
}

// The two bound texts as one input: the lower bound's UTF-8 bytes, then the upper's.
export function boundTexts(encoder, fromText, toText) {
  const from = encoder.encode(checkString(fromText, 'fromText'));
  const to = encoder.encode(checkString(toText, 'toText'));
  const both = new Uint8Array(from.length + to.length);
  both.set(from);
  both.set(to, from.length);
  return { both, fromLength: from.length };
}
