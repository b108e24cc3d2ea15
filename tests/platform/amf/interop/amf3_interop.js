// The independent side of the AMF3 interop test, run by node with the
// amf3-ts package installed under $NIMBI_NPM_DIR.
//   node amf3_interop.js decode   reads hex lines on stdin, prints one
//                                 description (JSON) per line
//   node amf3_interop.js encode   prints "hex<TAB>description" per value
'use strict';
const path = require('path');
const { AMF3, Stream } = require(path.join(process.env.NIMBI_NPM_DIR, 'node_modules', 'amf3-ts'));

// amf3-ts writes object vectors and dictionaries without their flag byte
// and writes sealed typed objects with names between the values, so those
// stay out of the values below; what remains follows the AMF3 format.
//
// A plain JSON form both sides can produce: numbers stay numbers (NaN and
// infinities as strings), dates as {"$date": ms}, byte arrays as {"$bytes":
// hex}, vectors and sets as arrays, dictionaries as arrays of [key, value].
function describe(v) {
  if (v === undefined) return { $undefined: true };
  if (v === null) return null;
  if (typeof v === 'number') {
    if (Number.isNaN(v)) return 'NaN';
    if (!Number.isFinite(v)) return v > 0 ? 'Infinity' : '-Infinity';
    return v;
  }
  if (typeof v === 'string' || typeof v === 'boolean') return v;
  if (v instanceof Date) return { $date: v.getTime() };
  if (v instanceof Stream) return { $bytes: Buffer.from(v.data).toString('hex') };
  if (ArrayBuffer.isView(v)) return Array.from(v, describe);
  if (v instanceof Set) return Array.from(v, describe);
  if (v instanceof Map) return Array.from(v, ([k, x]) => [describe(k), describe(x)]);
  if (Array.isArray(v)) {
    const extra = Object.keys(v).filter((k) => !/^\d+$/.test(k));
    if (extra.length === 0) return v.map(describe);
    const out = {};
    for (const k of Object.keys(v)) out[k] = describe(v[k]);
    return out;
  }
  const out = {};
  for (const k of Object.keys(v)) out[k] = describe(v[k]);
  return out;
}

function values() {
  const shared = { id: 7, name: 'shared' };
  const bytes = new Stream();
  bytes.writeByte(1);
  bytes.writeByte(-1);
  const mixed = Object.assign([], [1, 2], { key: 'value' });
  return [
    0, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, -1, -268435456,
    268435456, -268435457, 2147483648, 1.5, -0.25, NaN, Infinity, 1e300,
    true, false, null, undefined,
    '', 'login', 'caf\u00e9 \u20ac', 'colis \u{1F4E6}',
    new Date(0), new Date(1700000000123), new Date(-86400000),
    [1, 'a', ['b', 'a'], { x: 'a' }],
    { ref1: shared, ref2: shared, list: [shared, { id: 8, name: 'shared' }] },
    bytes,
    mixed,
    new Int32Array([3, 2]), new Uint32Array([7, 2147483647]), new Float64Array([0.5, -2]),
    [new Date(5), { d: new Date(5), again: shared }, shared, 'login', 'login'],
  ];
}

if (process.argv[2] === 'encode') {
  for (const v of values()) {
    const bytes = Buffer.from(AMF3.stringify(v));
    process.stdout.write(bytes.toString('hex') + '\t' + JSON.stringify(describe(v)) + '\n');
  }
} else {
  const input = require('fs').readFileSync(0, 'utf8').split('\n').filter((l) => l.trim());
  for (const line of input) {
    try {
      const bytes = Buffer.from(line.trim(), 'hex');
      const [read, value] = AMF3.parse(bytes);
      if (read !== bytes.length) throw new Error(`read ${read} of ${bytes.length} bytes`);
      process.stdout.write(JSON.stringify(describe(value)) + '\n');
    } catch (e) {
      process.stdout.write(JSON.stringify({ $error: String(e && e.message) }) + '\n');
    }
  }
}
