// The whole interface in Chromium, with the host's HTTP client replaced by the loopback relay.
import { installHostBackend } from '../../../ui/host';
import { relayBackend } from '../../harness/relay-backend';

installHostBackend(relayBackend());
await import('../../../ui/main');
