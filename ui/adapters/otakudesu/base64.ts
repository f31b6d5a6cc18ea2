/** Base64 of UTF-8 text decoded to text; null when it is not base64. */
export function decodeBase64Text(encoded: string): string | null {
  let binary: string;
  try {
    binary = atob(encoded.trim());
  } catch {
    return null;
  }
  const bytes = Uint8Array.from(binary, (char) => char.charCodeAt(0));
  return new TextDecoder().decode(bytes);
}
