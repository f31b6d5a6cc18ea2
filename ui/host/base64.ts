interface Base64Decoder {
  fromBase64?: (text: string) => Uint8Array;
}

/** Bytes of a base64 text, as the host sends binary data. */
export function bytesFromBase64(text: string): Uint8Array {
  // The engine's own decoder where it has one: far faster for large bodies.
  const native = (Uint8Array as Base64Decoder).fromBase64;
  if (native) return native(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

const utf8 = new TextDecoder();

/** Base64 of UTF-8 text decoded to text; null when it is not base64. */
export function decodeBase64Text(encoded: string): string | null {
  let bytes: Uint8Array;
  try {
    bytes = bytesFromBase64(encoded.trim());
  } catch {
    return null;
  }
  return utf8.decode(bytes);
}
