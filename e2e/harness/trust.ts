import { createHash, X509Certificate } from 'node:crypto';
import { testTls } from '../support/tls';

/**
 * Chromium flag that trusts exactly the stand-ins' test certificate (by its public key), so pages
 * reach them over verified HTTPS without trusting anything else.
 */
export function trustTestCertificateFlag(): string {
  const key = new X509Certificate(testTls().cert).publicKey.export({ type: 'spki', format: 'der' });
  return `--ignore-certificate-errors-spki-list=${createHash('sha256').update(key).digest('base64')}`;
}
